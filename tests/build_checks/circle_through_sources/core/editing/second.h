/*
 * Declares Second, which first.cpp needs for its definition of First.
 */
#pragma once

int Second();
