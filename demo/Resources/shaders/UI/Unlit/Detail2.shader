{"name": "UI/Unlit/Detail2"}
