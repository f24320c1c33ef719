#pragma once

// Screen readers and test robots see the panel's painted buttons as what they are: a toggle
// as a check box, a button of an exclusive group as a radio button, a trigger button as a
// check box of three states named by its trigger's number. Their press and toggle actions
// act as a click does, so the command word changes however the button is worked.
void InstallButtonAccessibility();
