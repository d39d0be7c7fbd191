// The flight step: what one clock tick does to the flight.
#include "form1.h"

void TForm1::Edit4Change()
{
}
