// The preferences client's "Services" run, played as a user would: before each step the host
// scripts the user's answer (an alert's button, a file among the candidates it offers, a colour,
// a click on the about box), asks the client for the step and prints what the platform logged.
#pragma once

// Prints the run's transcript and writes out/about-text.png and out/services-window.png. False
// when a step failed, a picture was not written, the platform saw a misuse or the host an
// imbalance.
bool RunServicesSession(const char* dialogManagerPath, const char* clientPath);
