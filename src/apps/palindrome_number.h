#pragma once

void palindromeNumber();
