/*
 * Defines the one GlobalState object that the whole program shares.
 */
#include "photo/app/global_state.h"

GlobalState gState;
