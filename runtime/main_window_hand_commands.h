// The Main Window's by-hand commands: the clipboard's picture pasted as a new image, windows
// made without a user program through short question-and-answer dialogues in the current Text
// Window, and the window information. They
// run on the UI thread; the worker creates every window through the request channel.
#pragma once

// Paste: a new 32-bit image "NNN" of the clipboard bitmap's size in the lowest slot that takes
// it, shown, with the image current before current again; nothing while the user program runs.
void PasteByHand();
void CreateImageWindowByHand();
void OpenTextWindowByHand();
void OpenInputBoxByHand();
void OpenButtonBoxByHand();
void ShowWindowInfoByHand();
