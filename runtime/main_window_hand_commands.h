// The Main Window's by-hand commands: windows made without a user program through short
// question-and-answer dialogues in the current Text Window, and the window information. They
// run on the UI thread; the worker creates every window through the request channel.
#pragma once

// The clipboard's bitmap as a new 32-bit image "NNN" in the lowest free slot, shown; the image
// current before stays current. Nothing while the user program runs.
void PasteAsNewImage();
void CreateImageWindowByHand();
void OpenTextWindowByHand();
void OpenInputBoxByHand();
void OpenButtonBoxByHand();
void ShowWindowInfoByHand();
