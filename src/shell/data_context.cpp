// The label size of the data context; its other switches live in the sheet.
#include "shell/data_context.h"

int BigLabelSize = 1;
