/*
 * Declares inner(), which is defined in Db.cpp, one directory up.
 */
#pragma once
int inner();
