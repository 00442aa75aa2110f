#include "app/libApplication.h"

int main(int argc, char** argv) { return ordavo::ApplicationMain(argc, argv); }
