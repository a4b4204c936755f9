#pragma once

void BracketMatching();
