/*
 * Forwards to mid(), which forwards to low(), so top() yields 1.
 */
#include "app/shell/Top.h"
#include "datalayer/frame/Mid.h"
#include <QDialog>
int top() { return mid(); }
