#pragma once

// Running a step under the error-reporting service lives with the service.
#include "platform/errors/ReportedStep.h"
