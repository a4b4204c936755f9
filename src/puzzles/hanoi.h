#pragma once

void HanoiTower();
