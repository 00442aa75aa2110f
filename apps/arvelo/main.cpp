// Arvelo: starts the program named in "lancador.txt" with raised rights.
#include "launcher/Arvelo.h"

int main(int argc, char** argv)
{
    return ordavo::ArveloMain(argc, argv);
}
