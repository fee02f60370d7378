-- Update script: stock pages left half empty, so that an import's new prices
-- fit beside the old row versions and no index is updated for them. Pages
-- written from now on keep the room (an item updated once moves to such a
-- page). Copy it beside the main program as sql0.txt (with sql1.txt and
-- sql2.txt, empty where there is nothing else to run) and run it from the
-- sign-in window. Running it twice changes nothing.

ALTER TABLE Stoklar SET (fillfactor = 50);
