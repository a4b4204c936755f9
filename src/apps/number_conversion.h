#pragma once

void NumberConversion();
