#pragma once

// The speed of the window's moves ("Cámara > Velocidad"), as the user left it, in the
// window's settings: a fraction of the camera's speed range for a continuous move, and a
// scale of the repeated steps of a camera without one (Normal keeps them as they were).

enum class MoveSpeed { Slow, Normal, Fast };

double speedFractionOf(MoveSpeed speed);
double stepScaleOf(MoveSpeed speed);

MoveSpeed savedSpeed();
void saveSpeed(MoveSpeed speed);
