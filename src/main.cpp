#include "app/ui/veltrane_app.h"

wxIMPLEMENT_APP(veltrane::CVeltraneApp);
