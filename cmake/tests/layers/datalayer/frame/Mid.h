/*
 * Declares mid(), the one call top() makes for its result.
 */
#pragma once
int mid();
