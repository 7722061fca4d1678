/*
 * Passes the 1 from low() up to top() unchanged.
 */
#include "datalayer/frame/Mid.h"
#include "runtime/Low.h"
#include "app/shell/Top.h"
#include "platform/db/detail/Inner.h"
int mid() { return low(); }
