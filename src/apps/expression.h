#pragma once

void Expression();
