// The traffic step: the neighbouring aircraft that the controller reports.
#include "form1.h"

void TForm1::Edit12Change()
{
}
