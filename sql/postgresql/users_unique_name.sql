-- Update script: a sign-in name may exist only once in Users.
-- Copy it beside the main program as sql0.txt (with sql1.txt and sql2.txt, empty
-- where there is nothing else to run) and run it from the sign-in window.
-- On a database that already holds a name twice it fails with the engine's
-- message and changes nothing: remove the extra user first, then run it again.

DROP INDEX IF EXISTS IX_Users_USERNAME;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Users_USERNAME ON Users (USERNAME);
