#pragma once
// What a screen reader says about the picture: the four quantities with their units and
// roles, how many molecules are shown, whether they move, and the mode. The picture itself
// carries no text a reader could find.
#include <string>

class LabWindow;

std::string DescribeScene(const LabWindow& window);
