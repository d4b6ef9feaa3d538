#pragma once
// Registers the program's menus, accelerators, dialog, bitmaps, icon and help books with
// the platform layer. Called once before the main window is built.
void RegisterResources();
