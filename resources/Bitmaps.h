#pragma once
void RegisterBitmaps();
