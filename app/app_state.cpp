/*
 * Defines the one App record that renders, buttons and synchronisation share.
 */
#include "app_state.h"

AppState App;
