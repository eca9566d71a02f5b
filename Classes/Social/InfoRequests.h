#pragma once

// Requests, on the second channel, for what a link in a text stands for.

void gLookItemWithItemId(unsigned id);
void gTitleMsg(int id);
void gAchievementMsg(int id);
void gPartnerMsg(int a, int b);
