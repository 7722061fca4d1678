/*
 * Declares top(), whose value comes up through mid() from low().
 */
#pragma once
int top();
