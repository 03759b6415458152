#pragma once

// The window's menu bar: one item per command of the delegate, and the standard quit.

class AppDelegate;
class QMainWindow;

void installMainMenu(QMainWindow& window, AppDelegate& delegate);
