#include "app/program.h"

int main(int argc, char** argv) {
    return velmor::RunVelmorProgram(argc, argv);
}
