// The Main Window's by-hand commands: windows made without a user program through short
// question-and-answer dialogues in the current Text Window, and the window information. They
// run on the UI thread; the worker creates every window through the request channel.
#pragma once

void CreateImageWindowByHand();
void OpenTextWindowByHand();
void OpenInputBoxByHand();
void OpenButtonBoxByHand();
void ShowWindowInfoByHand();
