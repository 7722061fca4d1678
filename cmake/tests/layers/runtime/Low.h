/*
 * Declares low(), the end of the call chain from top().
 */
#pragma once
int low();
