// The client program: starts the engine on the first scene.
int main() { return 0; }
