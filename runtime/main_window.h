// The Main Window: a small, non-resizable window with the menu bar Start, Stop, Exit and a
// one-line status control. It lives on the UI thread.
#pragma once

#include "platform/types.h"

constexpr int kCommandStart = 1001;
constexpr int kCommandExit = 1002;
constexpr int kCommandStop = 1003;
constexpr int kCommandPaste = 1026;
constexpr int kCommandImageWindow = 1027;
constexpr int kCommandTextWindow = 1028;
constexpr int kCommandInputBox = 1044;
constexpr int kCommandWindowInfo = 1045;
constexpr int kCommandButtonBox = 1051;
constexpr int kStatusControlId = 2001;

constexpr char16_t kVersionBanner[] = u"GUVKIT 7.3  2009/4/30";

platform::LRESULT MainWindowProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                                 platform::LPARAM lParam);
// The menu bar: Start(&S) 1001, Stop(&C) 1003, Exit(&X) 1002.
platform::HMENU CreateMainMenuBar();
// Creates the Main Window centred above its resting place; its creation runs the drop-in
// animation and starts the worker thread.
platform::HWND CreateMainWindow(const platform::WCHAR* className, platform::HMENU menuBar);

// The drop-in animation: moves the window 55 pixels down in 28 steps of at least 20 ms, then
// rests 500 ms, pumping nothing meanwhile; one move of 55 pixels when SkipDropInAnimation.
void DropIn(platform::HWND hwnd);

// Part of the Main Window's procedure that answers the user's commands (main_window_commands).
void OnMainWindowCommand(platform::HWND hwnd, int id);
void OnMainWindowKey(platform::HWND hwnd, int vk);
void ShowMainWindowMenu(platform::HWND hwnd);
