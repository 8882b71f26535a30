// Planted for the layering test: a function of menus/ declared here and called, with no
// include, and one of settings/, below, called the same way.
int ChosenPreset(int step);
int Lower(int n);
int FollowsThePreset(int step) { return ChosenPreset(step) * 2 + Lower(step); }
