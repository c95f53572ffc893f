/*
 * Declares First, which second.cpp needs for its definition of Second.
 */
#pragma once

int First();
