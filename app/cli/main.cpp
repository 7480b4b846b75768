#include <cstdio>
int main() { std::puts("kavro-cli"); return 0; }
