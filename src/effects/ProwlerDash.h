#pragma once

#include <vector>

// The prowler's claw dash, shared by the boss's own rush and the copy its second level posts as
// an impact: the column size of strike points per frame, and how long each point stays.
namespace prowlerdash {

// With a marking look (columns grow to five points) or plain (a single point on the 2s).
const std::vector<int>& columns(bool look);
// The life of point i of a column of n + 1: the middle ones stay longer.
int strikeLife(int n, int i);

}  // namespace prowlerdash
