/*
 * Defines inner() as the constant 2, outside the chain top() follows.
 */
#include "platform/db/detail/Inner.h"
int inner() { return 2; }
