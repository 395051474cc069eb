#include "ui/app/application.h"

int main(int argc, char *argv[])
{
    return lf::runApplication(argc, argv);
}
