#pragma once

// Requests, on the second channel, for what a link in a text stands for. The replies are the scripts' business.

void gLookItemWithItemId(unsigned id);
void gLookItemWithItemType(unsigned type);
void gTitleMsg(int id);
void gAchievementMsg(int id);
void gPartnerMsg(int a, int b);
