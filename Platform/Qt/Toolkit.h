// Starts Qt, and not before it is needed: most scripts and tests never show or draw anything with it.
#pragma once

// Connects to the desktop. False when there is none, or when Qt is already running without one.
bool OpenDisplay();

// Starts Qt without a display, unless it is running already. Everything that makes widgets calls this first.
void EnsureToolkit();

// Lets the window layer decode pictures. The host calls it as it starts.
void InstallPictureDecoder();
