#pragma once

void palindromeString();
