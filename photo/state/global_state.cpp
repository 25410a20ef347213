/*
 * Provides the one definition behind the extern gState declaration.
 */
#include "photo/state/global_state.h"

GlobalState gState;
