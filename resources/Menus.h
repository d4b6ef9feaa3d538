#pragma once
void RegisterMenus();
