// Every fuzz program works in a private home, made on first use and removed at its end, as the tests do.
#pragma once

void UseFuzzHome();
