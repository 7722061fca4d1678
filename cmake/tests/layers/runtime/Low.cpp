/*
 * Supplies the constant 1 that mid() and top() hand on.
 */
#include "runtime/Low.h"
int low() { return 1; }
