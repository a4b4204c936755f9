/*
 * Declares menu item 13 alone, without the searches' observer and data types.
 */
#pragma once

void Knapsack();
