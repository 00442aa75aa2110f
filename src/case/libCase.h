#pragma once
// The whole case engine: the case (libCaseForm.h, what an entity declares and drives), its
// items and fields, its data object and its database manager.
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseForm.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "case/libCaseTypes.h"
