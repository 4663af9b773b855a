#include "engine/Engine.h"
int main() { engine::Engine e({}); e.Step(0.016); return 0; }
