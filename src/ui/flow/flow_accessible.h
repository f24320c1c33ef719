#pragma once

// Assistive tools read a FlowView as a list of the program's blocks, in address order: each
// item named by its entries and first comment, described by where it goes, focused as the
// arrow keys move, and opened (its first entry made current) by its press action. Installing
// it again does nothing.
void InstallFlowViewAccessibility();
