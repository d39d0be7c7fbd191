// The hub's save and load commands.
#include "shell/hub.h"

void TForm6::Button8Click()
{
}

void TForm6::Button9Click()
{
}
